; Operands of different widths are refused.
; EXPECT-ERROR: errors/width_mismatch.smt2:6:
(set-logic QF_BV)
(declare-const x (_ BitVec 4))
(declare-const y (_ BitVec 3))
(assert (= (bvadd x y) x))
(check-sat)
