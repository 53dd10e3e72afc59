; In Float(2,3) c4 = -3.5, the largest negative normal: under RTN c4 - c4 is
; -0, c4 / c4 is 1, and 1 + 1 = 2 fits (exponent 10). Worked out by hand;
; of the peer solvers, one gets this addition wrong, the other fp.fma.
; EXPECT: sat
; EXPECT: unsat
; EXPECT: unsat
; EXPECT: unsat
(set-logic QF_FP)
(declare-const c3 RoundingMode)
(declare-const c4 (_ FloatingPoint 2 3))
(assert (= c3 RTN))
(assert (= c4 (fp #b1 #b10 #b11)))
(check-sat)
(push 1)
(assert (not (fp.isNegative (fp.sub c3 c4 c4))))
(check-sat)
(pop 1)
(push 1)
(assert (not (fp.eq (fp.div c3 c4 c4) (fp #b0 #b01 #b00))))
(check-sat)
(pop 1)
(assert (not (= (fp.add RNE (fp.div c3 c4 c4) (fp.div c3 c4 c4)) (fp #b0 #b10 #b00))))
(check-sat)
