; An abstracted assertion stands for its processed form: the quotient in it
; decides the answer, although only the assertion's constant is asserted.
; EXPECT: unsat
; OPTIONS:
; OPTIONS: abstraction abstraction-assert relevant-terms
; OPTIONS: abstraction abstraction-assert relevant-terms bv-solver=preprop
(set-logic QF_BV)
(declare-const x (_ BitVec 32))
(declare-const z (_ BitVec 32))
(assert (= (bvudiv z x) #x00000000))
(assert (bvult x z))
(check-sat)
