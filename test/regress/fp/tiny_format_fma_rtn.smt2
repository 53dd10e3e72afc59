; In Float(2,3) c4 = -3.5, the largest negative normal. Under RTN x - x is
; -0 and c4 / c4 is 1, so the fma is -3.5 * 1 + -0 = -3.5 exactly. Worked
; out by hand: the two peer solvers both reject this model, each getting one
; operation of the 2-bit exponent format wrong.
; EXPECT: sat
; EXPECT: unsat
; EXPECT: unsat
(set-logic QF_FP)
(declare-const c3 RoundingMode)
(declare-const c4 (_ FloatingPoint 2 3))
(assert (= c3 RTN))
(assert (= c4 (fp #b1 #b10 #b11)))
(assert (= c4 (fp.fma c3 c4 (fp.div c3 c4 c4) (fp.sub c3 c4 c4))))
(check-sat)
(push 1)
(assert (not (fp.isNegative (fp.sub c3 c4 c4))))
(check-sat)
(pop 1)
(assert (not (fp.eq (fp.div c3 c4 c4) (fp #b0 #b01 #b00))))
(check-sat)
