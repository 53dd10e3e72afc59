; Arrays equal as functions have one value: a is the constant array, so the
; function cannot tell them apart.
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
(set-logic ALL)
(declare-const a (Array (_ BitVec 1) (_ BitVec 1)))
(declare-fun f ((Array (_ BitVec 1) (_ BitVec 1))) (_ BitVec 1))
(assert (= (select a #b0) #b1))
(push 1)
(assert (= (select a #b1) #b1))
(assert (distinct (f a) (f ((as const (Array (_ BitVec 1) (_ BitVec 1))) #b1))))
(check-sat)
(pop 1)
(assert (distinct (f a) (f ((as const (Array (_ BitVec 1) (_ BitVec 1))) #b1))))
(check-sat)
(check-sat-assuming ((= (select a #b1) #b1)))
