; Lemmas that a theory solver adds while local search decides a level hold
; after that level is popped: the validity of the rounding-mode codes still
; excludes a sixth mode when bit-blasting decides a later level.
; EXPECT: sat
; EXPECT: unsat
; OPTIONS: bv-solver=preprop
; OPTIONS:
(set-logic QF_FP)
(declare-const r RoundingMode)
(declare-const s RoundingMode)
(push 1)
(assert (not (= r s)))
(assert (not (= r RNE)))
(assert (not (= r RNA)))
(assert (not (= r RTP)))
(assert (not (= r RTN)))
(check-sat)
(pop 1)
(push 1)
(assert (distinct r s RNE RNA RTP RTN))
(check-sat)
(pop 1)
