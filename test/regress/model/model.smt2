; get-model lists the declared constants, not the defined functions.
; EXPECT: sat
; EXPECT: (
; EXPECT: (define-fun a () (_ BitVec 3) #b011)
; EXPECT: (define-fun b () Bool true)
; EXPECT: )
(set-logic QF_BV)
(set-option :produce-models true)
(declare-const a (_ BitVec 3))
(declare-const b Bool)
(define-fun c () (_ BitVec 3) (bvadd a #b001))
(assert (= c #b100))
(assert b)
(check-sat)
(get-model)
