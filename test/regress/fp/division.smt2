; Division by four and multiplication back in half precision.
; EXPECT: unsat
; EXPECT: sat
(set-logic QF_FP)
(declare-const x (_ FloatingPoint 5 11))
(define-fun four () (_ FloatingPoint 5 11) ((_ to_fp 5 11) RNE 4.0))
(push 1)
; Exact while nothing underflows.
(assert (fp.leq ((_ to_fp 5 11) RNE 1.0) x))
(assert (not (fp.isInfinite x)))
(assert (not (fp.eq (fp.mul RNE (fp.div RNE x four) four) x)))
(check-sat)
(pop 1)
; Just above the subnormals a quotient can round up to a normal value.
(assert (fp.isNormal x))
(assert (fp.isNormal (fp.div RNE x four)))
(assert (not (fp.eq (fp.mul RNE (fp.div RNE x four) four) x)))
(check-sat)
