; Assertions and declarations leave with their scope; answers after a pop
; repeat those from before the matching push.
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: sat
(set-logic QF_BV)
(declare-const x (_ BitVec 4))
(assert (bvult x #b0011))
(check-sat)
(push 1)
(assert (bvugt x #b0100))
(check-sat)
(pop 1)
(check-sat)
(push 2)
(declare-const y (_ BitVec 4))
(assert (= y x))
(assert (bvugt y #b0010))
(check-sat)
(pop 2)
(check-sat)
(push 1)
(declare-const y (_ BitVec 4))
(assert (= (bvadd x y) #b0000))
(check-sat)
(pop 1)
