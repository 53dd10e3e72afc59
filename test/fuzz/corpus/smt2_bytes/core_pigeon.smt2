; Three distinct values in a two-valued range.
; EXPECT: unsat
; OPTIONS:
; OPTIONS: rewrite-level=0
(set-logic QF_BV)
(set-info :status unsat)
(declare-const a (_ BitVec 3))
(declare-const b (_ BitVec 3))
(declare-const c (_ BitVec 3))
(assert (bvule a #b001))
(assert (bvule b #b001))
(assert (bvule c #b001))
(assert (distinct a b c))
(check-sat)
