; Wide products, quotients and remainders under abstraction: refinement
; keeps every answer and model of solving without it.
; EXPECT: sat
; EXPECT: unsat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
; OPTIONS:
; OPTIONS: abstraction abstraction-bv-size=16
; OPTIONS: abstraction abstraction-bv-size=8 abstraction-bvadd abstraction-inc-bitblast
(set-logic QF_BV)
(declare-const x (_ BitVec 16))
(declare-const y (_ BitVec 16))
(declare-const z (_ BitVec 16))
(push 1)
(assert (= (bvmul x #x0003) #x0007))
(check-sat)
(pop 1)
(push 1)
(assert (distinct (bvmul x y) (bvmul y x)))
(check-sat)
(pop 1)
(push 1)
(assert (= (bvand y #x00ff) #x0010))
(assert (bvuge (bvurem x y) y))
(assert (= (bvlshr y #x0008) #x0000))
(check-sat)
(pop 1)
(push 1)
(assert (= (bvudiv x y) z))
(assert (bvugt z #x0010))
(assert (bvugt y #x0040))
(check-sat)
(assert (bvult x #x0400))
(check-sat)
(pop 1)
(assert (= (ite (= x y) (bvmul x #x0005) (bvurem y #x0007)) #x0006))
(check-sat)
