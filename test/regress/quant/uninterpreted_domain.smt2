; Quantifiers over an uninterpreted sort whose instances compare the bound
; variables with the elements of the model, through function values and
; equalities. Tracking cores must not change an answer.
; OPTIONS:
; OPTIONS: produce-unsat-cores
; DISABLE-CHECK: model
; Fixing a value of an uninterpreted sort takes an equality over that sort,
; which the solver refuses.
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
(set-logic UFBV)
(declare-sort S 0)
(declare-fun f (S) (_ BitVec 16))
(declare-fun h (S S) Bool)
(declare-const a S)
(declare-const b S)
(push 1)
(assert (forall ((x S) (y S)) (= (f x) (f y))))
(check-sat)
(assert (distinct (f a) (f b)))
(check-sat)
(pop 1)
(push 1)
(assert (= (f a) #x0001))
(assert (= (f b) #x0002))
(assert (forall ((x S)) (or (= x a) (= x b))))
(assert (forall ((y S)) (bvule (f y) #x0002)))
(check-sat)
(assert (forall ((y S)) (= (f y) #x0001)))
(check-sat)
(pop 1)
(assert (forall ((x S)) (h x x)))
(assert (h a b))
(check-sat)
(assert (not (h b b)))
(check-sat)
