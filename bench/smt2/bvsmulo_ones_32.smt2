(set-logic QF_BV)
(declare-const x (_ BitVec 32))
(assert (bvsmulo #xffffffff x))
(check-sat)
