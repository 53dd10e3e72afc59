; A read inside an array stored into an array of arrays is checked too:
; (a true) is x with #b11 mapped to what (a true) maps #b10 to.
; EXPECT: sat
; EXPECT: (
; EXPECT: ((select (select a true) #b11) #b01)
; EXPECT: ((select (select a true) #b10) #b01)
; EXPECT: )
(set-logic ALL)
(set-option :produce-models true)
(declare-const a (Array Bool (Array (_ BitVec 2) (_ BitVec 2))))
(declare-const b (Array Bool (Array (_ BitVec 2) (_ BitVec 2))))
(declare-const x (Array (_ BitVec 2) (_ BitVec 2)))
(assert (= (store b true (store x #b11 (select (select a true) #b10))) a))
(assert (= (select x #b10) #b01))
(assert (= (select x #b11) #b00))
(check-sat)
(get-value ((select (select a true) #b11) (select (select a true) #b10)))
