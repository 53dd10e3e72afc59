; EXPECT: unsat
(set-logic ALL)
(declare-const x (_ BitVec 4))
(assert (bvult x #x0))
(check-sat)
