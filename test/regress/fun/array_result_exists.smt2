; An existential over an application of an array-valued function.
; EXPECT: sat
; EXPECT: (
; EXPECT: (define-fun x () (_ BitVec 6) #b111100)
; EXPECT: (define-fun a () (Array (_ BitVec 1) (_ BitVec 1)) (store ((as const (Array (_ BitVec 1) (_ BitVec 1))) #b1) #b1 #b0))
; EXPECT: (define-fun h ((@vorx.var_70 (_ BitVec 1))) (Array (_ BitVec 1) (_ BitVec 1)) (ite (= @vorx.var_70 #b1) (store ((as const (Array (_ BitVec 1) (_ BitVec 1))) #b1) #b1 #b0) ((as const (Array (_ BitVec 1) (_ BitVec 1))) #b0)))
; EXPECT: )
; EXPECT: (
; EXPECT: (((_ extract 4 4) x) #b1)
; EXPECT: ((h ((_ extract 4 4) x)) (store ((as const (Array (_ BitVec 1) (_ BitVec 1))) #b1) #b1 #b0))
; EXPECT: (a (store ((as const (Array (_ BitVec 1) (_ BitVec 1))) #b1) #b1 #b0))
; EXPECT: ((= (h ((_ extract 4 4) x)) a) true)
; EXPECT: )
(set-option :produce-models true)
(set-logic ALL)
(declare-const x (_ BitVec 6))
(declare-const a (Array (_ BitVec 1) (_ BitVec 1)))
(declare-fun h ((_ BitVec 1)) (Array (_ BitVec 1) (_ BitVec 1)))
(assert (= (select (h #b1) #b0) #b1))
(assert (exists ((k (_ BitVec 4))) (and (bvule ((_ extract 5 2) x) k) (= (h ((_ extract 4 4) x)) a))))
(check-sat)
(get-model)
(get-value (((_ extract 4 4) x) (h ((_ extract 4 4) x)) a (= (h ((_ extract 4 4) x)) a)))
