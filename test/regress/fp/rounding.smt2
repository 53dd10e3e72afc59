; Rounding-mode terms: variables, if-then-else and equality.
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
(set-logic QF_FP)
(declare-const r RoundingMode)
(declare-const s RoundingMode)
(declare-const c Bool)
(declare-const x (_ FloatingPoint 3 5))
(declare-const y (_ FloatingPoint 3 5))
(push 1)
(assert (not (= r s)))
(assert (not (= r RNE)))
(assert (not (= r RNA)))
(assert (not (= r RTP)))
(assert (not (= r RTN)))
(check-sat)
(pop 1)
(push 1)
; Five modes only.
(assert (distinct r s RNE RNA RTP RTN))
(check-sat)
(pop 1)
; Rounding up and down differ on an inexact sum.
(assert (= s (ite c RTP RTN)))
(assert (not (fp.eq (fp.add s x y) (fp.add r x y))))
(assert (fp.isNormal x))
(assert (fp.isNormal y))
(check-sat)
