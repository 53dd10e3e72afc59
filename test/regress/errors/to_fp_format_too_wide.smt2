; A conversion to a format wider than the widest bit-vector is refused where
; it is written.
; EXPECT-ERROR: errors/to_fp_format_too_wide.smt2:5:23: argument 'sig_size' must be <= 2147483643
(set-logic QF_FP)
(assert (fp.isNormal ((_ to_fp 4 757777777773) RNE 0.84)))
(check-sat)
