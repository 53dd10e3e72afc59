; The same over index constants asserted pairwise distinct: unsat; without
; the distinctness two indices may meet and the later store wins, so the
; second check is sat.
; EXPECT: unsat
; EXPECT: sat
(set-logic QF_ABV)
(declare-const base (Array (_ BitVec 8) (_ BitVec 8)))
(declare-const i0 (_ BitVec 8))(declare-const f0 (_ BitVec 8))
(declare-const i1 (_ BitVec 8))(declare-const f1 (_ BitVec 8))
(declare-const i2 (_ BitVec 8))(declare-const f2 (_ BitVec 8))
(declare-const i3 (_ BitVec 8))(declare-const f3 (_ BitVec 8))
(declare-const i4 (_ BitVec 8))(declare-const f4 (_ BitVec 8))
(declare-const i5 (_ BitVec 8))(declare-const f5 (_ BitVec 8))
(assert (not (= (store (store (store (store (store (store base i0 f0) i1 f1) i2 f2) i3 f3) i4 f4) i5 f5)
  (store (store (store (store (store (store base i5 f5) i4 f4) i3 f3) i2 f2) i1 f1) i0 f0))))
(push 1)
(assert (distinct i0 i1 i2 i3 i4 i5))
(check-sat)
(pop 1)
(check-sat)
