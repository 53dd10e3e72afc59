; An application stored into an array of arrays has the value that its
; function gives at its argument.
; EXPECT: sat
; EXPECT: (
; EXPECT: (x #b000)
; EXPECT: ((h x) (store ((as const (Array (_ BitVec 3) (_ BitVec 3))) #b000) #b111 #b111))
; EXPECT: ((store n #b10 (h x)) (let ((_let0 ((as const (Array (_ BitVec 3) (_ BitVec 3))) #b000))) (store ((as const (Array (_ BitVec 2) (Array (_ BitVec 3) (_ BitVec 3)))) _let0) #b10 (store _let0 #b111 #b111))))
; EXPECT: ((select (store n #b10 (h x)) #b10) (store ((as const (Array (_ BitVec 3) (_ BitVec 3))) #b000) #b111 #b111))
; EXPECT: ((= (store n #b10 (h x)) n) false)
; EXPECT: )
(set-option :produce-models true)
(set-logic QF_AUFBV)
(declare-const x (_ BitVec 3))
(declare-fun h ((_ BitVec 3)) (Array (_ BitVec 3) (_ BitVec 3)))
(declare-const n (Array (_ BitVec 2) (Array (_ BitVec 3) (_ BitVec 3))))
(assert (= (select (h #b000) #b111) #b111))
(check-sat)
(get-value (x (h x) (store n #b10 (h x)) (select (store n #b10 (h x)) #b10) (= (store n #b10 (h x)) n)))
