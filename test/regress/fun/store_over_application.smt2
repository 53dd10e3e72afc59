; A store over an application that no assertion holds keeps the entries
; of the application's value.
; EXPECT: sat
; EXPECT: (
; EXPECT: (define-fun c () (_ BitVec 1) #b0)
; EXPECT: (define-fun h ((@vorx.var_24 (_ BitVec 1))) (Array (_ BitVec 1) (_ BitVec 2)) (ite (= @vorx.var_24 #b0) (store ((as const (Array (_ BitVec 1) (_ BitVec 2))) #b01) #b0 #b00) ((as const (Array (_ BitVec 1) (_ BitVec 2))) #b00)))
; EXPECT: (define-fun a () (Array (_ BitVec 1) (_ BitVec 2)) (store ((as const (Array (_ BitVec 1) (_ BitVec 2))) #b01) #b0 #b00))
; EXPECT: )
; EXPECT: (
; EXPECT: (c #b0)
; EXPECT: ((h c) (store ((as const (Array (_ BitVec 1) (_ BitVec 2))) #b01) #b0 #b00))
; EXPECT: ((select a #b1) #b01)
; EXPECT: ((store (h c) #b0 #b00) (store ((as const (Array (_ BitVec 1) (_ BitVec 2))) #b01) #b0 #b00))
; EXPECT: )
(set-option :produce-models true)
(set-logic QF_AUFBV)
(declare-const c (_ BitVec 1))
(declare-fun h ((_ BitVec 1)) (Array (_ BitVec 1) (_ BitVec 2)))
(declare-const a (Array (_ BitVec 1) (_ BitVec 2)))
(assert (= (select (h #b0) #b1) #b01))
(assert (= a (store (h c) #b0 #b00)))
(check-sat)
(get-model)
(get-value (c (h c) (select a #b1) (store (h c) #b0 #b00)))
