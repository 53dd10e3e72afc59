; Half-precision arithmetic: rounding of sums and products, exact cases, and
; the special values, across push and pop.
; EXPECT: sat
; EXPECT: unsat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
(set-logic QF_FP)
(declare-const x (_ FloatingPoint 5 11))
(declare-const y (_ FloatingPoint 5 11))
(define-fun one () (_ FloatingPoint 5 11) ((_ to_fp 5 11) RNE 1.0))
(push 1)
; 1 + y rounds back to 1 for a small positive y, but not under RTP.
(assert (fp.isPositive y))
(assert (not (fp.isZero y)))
(assert (fp.eq (fp.add RNE one y) one))
(assert (not (fp.eq (fp.add RTP one y) one)))
(check-sat)
(pop 1)
(push 1)
; A product of two finite values is never NaN unless one of them is.
(assert (not (fp.isNaN x)))
(assert (not (fp.isNaN y)))
(assert (not (fp.isInfinite x)))
(assert (not (fp.isInfinite y)))
(assert (fp.isNaN (fp.mul RNE x y)))
(check-sat)
(pop 1)
(push 1)
; x - x is +0 for every finite x except under RTN.
(assert (not (fp.isNaN x)))
(assert (not (fp.isInfinite x)))
(assert (not (= (fp.sub RNE x x) (_ +zero 5 11))))
(check-sat)
(pop 1)
(push 1)
(assert (= (fp.sub RTN x x) (_ -zero 5 11)))
(check-sat)
(pop 1)
; Division by four and multiplication back is exact while nothing
; underflows (just above the subnormals a quotient can round up to normal).
(assert (fp.isNormal x))
(assert (fp.leq one x))
(assert (not (fp.eq (fp.mul RNE (fp.div RNE x ((_ to_fp 5 11) RNE 4.0)) ((_ to_fp 5 11) RNE 4.0)) x)))
(check-sat)
