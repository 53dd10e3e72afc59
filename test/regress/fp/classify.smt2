; Every value is in exactly one class; sign predicates exclude NaN; the
; ordering agrees with the classes.
; EXPECT: unsat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
(set-logic QF_FP)
(declare-const x (_ FloatingPoint 4 5))
(declare-const y (_ FloatingPoint 4 5))
(push 1)
(assert (not (xor (fp.isNaN x) (fp.isInfinite x) (fp.isZero x) (fp.isNormal x) (fp.isSubnormal x))))
(check-sat)
(pop 1)
(push 1)
(assert (or (and (fp.isNaN x) (or (fp.isNegative x) (fp.isPositive x)))
            (and (not (fp.isNaN x)) (= (fp.isNegative x) (fp.isPositive x)))))
(check-sat)
(pop 1)
(push 1)
(assert (fp.isSubnormal x))
(assert (fp.isNormal y))
(assert (fp.lt y x))
(check-sat)
(pop 1)
(assert (fp.isSubnormal x))
(assert (fp.isNormal y))
(assert (fp.isPositive y))
(assert (fp.leq y x))
(check-sat)
