; The signed quotient of x by itself is 1, or all ones for x = 0, never
; x xor x = 0; its abstractions sit below an abstracted assertion and
; abstracted if-then-else terms.
; EXPECT: unsat
; OPTIONS:
; OPTIONS: abstraction abstraction-bv-size=2 abstraction-assert abstraction-ite relevant-terms
(set-logic QF_BV)
(declare-const x (_ BitVec 12))
(assert (bvule (bvsdiv x x) (bvxor x x)))
(check-sat)
