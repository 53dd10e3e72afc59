; The popped check word-blasts the floating-point terms and sends their
; lemmas, which hold for good; the abstraction terms in them were
; registered on the popped level. The refinement must still check them
; after the pop, and with relevant-terms the relevance walk must still
; start from those lemmas, or x's translation stays unrefined and the
; model has x = -0, r = RTN, which needs x = fp.rem(2.5, -0), a NaN.
; EXPECT: unsat
; EXPECT: sat
; OPTIONS: abstraction abstraction-bv-size=2 abstraction-eq abstraction-ite abstraction-bvadd
; OPTIONS: abstraction abstraction-bv-size=5 abstraction-eq abstraction-ite abstraction-bvadd relevant-terms
(set-option :produce-models true)
(set-logic QF_BVFP)
(declare-const x (_ FloatingPoint 3 5))
(declare-const r RoundingMode)
(declare-const i (_ BitVec 2))
(push 1)
(assert (= x (ite (= r RTP) ((_ to_fp 3 5) r i) (fp.rem (fp #b0 #b100 #b0100) x))))
(push 1)
(assert (= (_ -oo 3 5) ((_ to_fp 3 5) r i)))
(check-sat)
(pop 1)
(check-sat)
(pop 1)
