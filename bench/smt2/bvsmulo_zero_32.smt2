(set-logic QF_BV)
(declare-const x (_ BitVec 32))
(assert (bvsmulo x #x00000000))
(check-sat)
