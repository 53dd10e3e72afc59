; A floating-point format wider than the widest bit-vector is refused where
; it is written (its sizes were cut to 32 bits, so a model had 1 significand bit).
; EXPECT-ERROR: errors/fp_format_too_wide.smt2:6:37: invalid significand size '4294967298', must be <= 2147483643
(set-option :produce-models true)
(set-logic QF_FP)
(declare-const y (_ FloatingPoint 4 4294967298))
(assert (not (fp.isNaN y)))
(check-sat)
(get-model)
