; EXPECT: sat
; EXPECT: (
; EXPECT:   (define-fun x () (_ BitVec 4) #b0101)
; EXPECT:   (define-fun y () (_ BitVec 4) #b0011)
; EXPECT: )
; The model lists the declared constants, not the defined functions.
(set-option :produce-models true)
(set-logic QF_BV)
(declare-const x (_ BitVec 4))
(declare-const y (_ BitVec 4))
(assert (= x #b0101))
(assert (= y #b0011))
(define-fun z () (_ BitVec 4) x)
(check-sat)
(get-model)
