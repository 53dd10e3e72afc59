; No byte c equals #xf1 divided by c (signed); with one-bit abstraction
; every operator term of the expanded signed division is abstracted.
; EXPECT: unsat
; OPTIONS:
; OPTIONS: abstraction abstraction-bv-size=1 abstraction-assert relevant-terms
(set-logic QF_BV)
(declare-const c (_ BitVec 8))
(assert (= c (bvsdiv #xf1 c)))
(check-sat)
