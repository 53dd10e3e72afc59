; A universal axiom over an array-valued function and an existential over
; an array of arrays.
; EXPECT: sat
; EXPECT: (
; EXPECT: (define-fun x () (_ BitVec 1) #b1)
; EXPECT: (define-fun a () (Array (_ BitVec 1) (_ BitVec 1)) ((as const (Array (_ BitVec 1) (_ BitVec 1))) #b0))
; EXPECT: (define-fun h ((@vorx.var_395 (_ BitVec 1))) (Array (_ BitVec 1) (_ BitVec 1)) (let ((_let0 ((as const (Array (_ BitVec 1) (_ BitVec 1))) #b1))) (ite (= @vorx.var_395 #b1) _let0 (ite (= @vorx.var_395 #b0) _let0 ((as const (Array (_ BitVec 1) (_ BitVec 1))) #b0)))))
; EXPECT: (define-fun n () (Array (_ BitVec 1) (Array (_ BitVec 1) (_ BitVec 1))) (store ((as const (Array (_ BitVec 1) (Array (_ BitVec 1) (_ BitVec 1)))) ((as const (Array (_ BitVec 1) (_ BitVec 1))) #b1)) #b0 ((as const (Array (_ BitVec 1) (_ BitVec 1))) #b0)))
; EXPECT: )
(set-option :produce-models true)
(set-logic ALL)
(declare-const x (_ BitVec 1))
(declare-const a (Array (_ BitVec 1) (_ BitVec 1)))
(declare-fun h ((_ BitVec 1)) (Array (_ BitVec 1) (_ BitVec 1)))
(declare-const n (Array (_ BitVec 1) (Array (_ BitVec 1) (_ BitVec 1))))
(assert (forall ((i (_ BitVec 1)) (j (_ BitVec 1))) (= (select (h i) j) #b1)))
(assert (exists ((v (_ BitVec 1))) (= (select n v) (h v))))
(assert (not (= (h x) a)))
(check-sat)
(get-model)
