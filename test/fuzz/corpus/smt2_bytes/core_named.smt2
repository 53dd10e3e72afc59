; The core names only assertions that clash; the free one stays out.
; EXPECT: unsat
; EXPECT: (a1 a2)
(set-logic QF_BV)
(set-option :produce-unsat-cores true)
(declare-const x (_ BitVec 4))
(declare-const y (_ BitVec 4))
(assert (! (bvult x #b0010) :named a1))
(assert (! (= y #b0111) :named a3))
(assert (! (bvugt x #b0100) :named a2))
(check-sat)
(get-unsat-core)
