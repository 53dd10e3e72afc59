; Half-precision sums: rounding by mode and the sign of an exact zero,
; across push and pop.
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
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
