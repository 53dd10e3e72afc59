; A chain of two universals beside an existential over a universal.
; EXPECT: unsat
(set-logic BV)
(declare-const c (_ BitVec 3))
(declare-const d (_ BitVec 3))
(assert (exists ((x (_ BitVec 3))) (forall ((y (_ BitVec 3))) (bvuge (bvor x y) d))))
(assert (bvugt d #b011))
(assert (forall ((x (_ BitVec 3)) (y (_ BitVec 3))) (=> (= (bvmul x y) c) (bvult x d))))
(check-sat)
