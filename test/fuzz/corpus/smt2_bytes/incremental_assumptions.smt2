; Assumptions hold for one check only; the assertions stay.
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
(set-logic QF_BV)
(declare-const x (_ BitVec 4))
(declare-const a Bool)
(declare-const b Bool)
(assert (=> a (bvult x #b0010)))
(assert (=> b (bvugt x #b0100)))
(check-sat-assuming (a b))
(check-sat-assuming (a))
(push 1)
(assert (= x #b0001))
(check-sat-assuming (b))
(check-sat-assuming ((not b)))
(pop 1)
(check-sat-assuming ((= x #b0011) (not (bvugt x #b0010))))
(check-sat)
