; The model must keep the product apart from z: with an abstracted
; assertion over an abstracted equality, the abstractions below it still
; decide it. The runner re-checks the model of each run.
; EXPECT: sat
; OPTIONS:
; OPTIONS: abstraction abstraction-bv-size=2 abstraction-assert abstraction-eq relevant-terms
(set-logic QF_BV)
(declare-const x (_ BitVec 5))
(declare-const y (_ BitVec 5))
(declare-const z (_ BitVec 5))
(assert (distinct (bvmul x y) z))
(check-sat)
