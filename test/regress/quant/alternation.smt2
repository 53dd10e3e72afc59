; Alternating quantifiers over bit-vectors on push/pop levels.
; EXPECT: sat
; EXPECT: sat
; EXPECT: unsat
(set-logic BV)
(declare-const c (_ BitVec 3))
(declare-const d (_ BitVec 3))
(assert (forall ((x (_ BitVec 3))) (exists ((y (_ BitVec 3))) (= (bvadd x y) c))))
(check-sat)
(push 1)
(assert (exists ((x (_ BitVec 3))) (forall ((y (_ BitVec 3))) (bvuge (bvor x y) d))))
(assert (bvugt d #b011))
(check-sat)
(pop 1)
(assert (not (forall ((x (_ BitVec 3))) (bvule x (bvor x c)))))
(check-sat)
