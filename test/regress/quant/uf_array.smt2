; Functions and arrays inside quantified bodies.
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
(set-logic ALL)
(declare-fun f ((_ BitVec 6)) (_ BitVec 6))
(declare-const a (Array (_ BitVec 6) (_ BitVec 6)))
(declare-const c (_ BitVec 6))
(assert (forall ((x (_ BitVec 3))) (= (f ((_ zero_extend 3) x)) (select a ((_ zero_extend 3) x)))))
(assert (= (select a #b000011) #b101010))
(check-sat)
(push 1)
(assert (bvult c #b001000))
(assert (distinct (f c) (select a c)))
(check-sat)
(pop 1)
(assert (exists ((x (_ BitVec 6))) (and (= (f x) #b000111) (bvugt x #b110000))))
(check-sat)
(assert (forall ((x (_ BitVec 6))) (= (f x) (bvadd x #b000001))))
(check-sat)
