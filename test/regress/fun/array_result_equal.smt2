; Two applications of an array-valued function that are asserted equal
; get equal values, and the function maps both arguments to it, also
; where the arguments differ.
; EXPECT: sat
; EXPECT: (
; EXPECT: (define-fun x () (_ BitVec 3) #b111)
; EXPECT: (define-fun y () (_ BitVec 3) #b111)
; EXPECT: (define-fun a () (Array (_ BitVec 3) (_ BitVec 3)) (store ((as const (Array (_ BitVec 3) (_ BitVec 3))) #b000) #b111 #b111))
; EXPECT: (define-fun h ((@vorx.var_76 (_ BitVec 3))) (Array (_ BitVec 3) (_ BitVec 3)) (let ((_let0 ((as const (Array (_ BitVec 3) (_ BitVec 3))) #b000))) (ite (= @vorx.var_76 #b111) (store _let0 #b111 #b111) _let0)))
; EXPECT: )
; EXPECT: sat
; EXPECT: (
; EXPECT: (define-fun x () (_ BitVec 3) #b110)
; EXPECT: (define-fun y () (_ BitVec 3) #b111)
; EXPECT: (define-fun a () (Array (_ BitVec 3) (_ BitVec 3)) (store ((as const (Array (_ BitVec 3) (_ BitVec 3))) #b000) #b111 #b111))
; EXPECT: (define-fun h ((@vorx.var_88 (_ BitVec 3))) (Array (_ BitVec 3) (_ BitVec 3)) (let ((_let0 ((as const (Array (_ BitVec 3) (_ BitVec 3))) #b000))) (let ((_let1 (store _let0 #b111 #b111))) (ite (= @vorx.var_88 #b111) _let1 (ite (= @vorx.var_88 #b110) _let1 _let0)))))
; EXPECT: )
(set-option :produce-models true)
(set-logic QF_AUFBV)
(declare-const x (_ BitVec 3))
(declare-const y (_ BitVec 3))
(declare-const a (Array (_ BitVec 3) (_ BitVec 3)))
(declare-fun h ((_ BitVec 3)) (Array (_ BitVec 3) (_ BitVec 3)))
(assert (= (h x) (h #b111)))
(assert (= a (h (select a y))))
(assert (not (= (store a y #b101) a)))
(check-sat)
(get-model)
(assert (not (= x #b111)))
(check-sat)
(get-model)
