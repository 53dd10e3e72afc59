; Products of finite half-precision values are never NaN; products with an
; infinity are, exactly when the other factor is zero.
; EXPECT: unsat
; EXPECT: sat
(set-logic QF_FP)
(declare-const x (_ FloatingPoint 5 11))
(declare-const y (_ FloatingPoint 5 11))
(push 1)
(assert (not (fp.isNaN x)))
(assert (not (fp.isNaN y)))
(assert (not (fp.isInfinite x)))
(assert (not (fp.isInfinite y)))
(assert (fp.isNaN (fp.mul RNE x y)))
(check-sat)
(pop 1)
(assert (fp.isInfinite x))
(assert (fp.isNaN (fp.mul RTZ x y)))
(assert (not (fp.isNaN y)))
(check-sat)
