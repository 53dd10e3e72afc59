; The second check asks for the value of a conjunct that holds an older
; product; registering the conjunct on the way must not stop the relevance
; walk from reaching the product, whose model value decides the conjunct.
; EXPECT: sat
; EXPECT: unsat
; OPTIONS:
; OPTIONS: abstraction abstraction-bv-size=3 abstraction-assert relevant-terms no-preprocess
; OPTIONS: abstraction abstraction-bv-size=3 abstraction-assert relevant-terms no-preprocess rewrite-level=0
; OPTIONS: abstraction abstraction-bv-size=3 abstraction-assert relevant-terms rewrite-level=0
(set-logic QF_BV)
(declare-const k Bool)
(declare-const x (_ BitVec 8))
(declare-const y (_ BitVec 8))
(assert k)
(assert (or k (= (bvmul x y) #x00)))
(assert (= x #x03))
(assert (= x y))
(check-sat)
(push 1)
(assert (and (bvult (bvmul x y) #x03) (= x y)))
(check-sat)
(pop 1)
