; An array value is a store chain over a constant array of values.
; EXPECT: sat
; EXPECT: (
; EXPECT: (a (store ((as const (Array (_ BitVec 2) (_ BitVec 4))) #b0000) #b01 #b0011))
; EXPECT: ((select a #b10) #b0000)
; EXPECT: )
(set-logic QF_ABV)
(set-option :produce-models true)
(declare-const a (Array (_ BitVec 2) (_ BitVec 4)))
(assert (= (select a #b01) #b0011))
(check-sat)
(get-value (a (select a #b10)))
