; Two chains that store the same elements at the same constant indices, one
; in reverse order, are equal: one lemma per index and chain refutes every
; witness index.
; EXPECT: unsat
(set-logic QF_ABV)
(declare-const base (Array (_ BitVec 8) (_ BitVec 8)))
(declare-const e0 (_ BitVec 8))
(declare-const e1 (_ BitVec 8))
(declare-const e2 (_ BitVec 8))
(declare-const e3 (_ BitVec 8))
(declare-const e4 (_ BitVec 8))
(declare-const e5 (_ BitVec 8))
(declare-const e6 (_ BitVec 8))
(declare-const e7 (_ BitVec 8))
(declare-const e8 (_ BitVec 8))
(declare-const e9 (_ BitVec 8))
(declare-const e10 (_ BitVec 8))
(declare-const e11 (_ BitVec 8))
(assert (not (= (store (store (store (store (store (store (store (store (store (store (store (store base (_ bv0 8) e0) (_ bv1 8) e1) (_ bv2 8) e2) (_ bv3 8) e3) (_ bv4 8) e4) (_ bv5 8) e5) (_ bv6 8) e6) (_ bv7 8) e7) (_ bv8 8) e8) (_ bv9 8) e9) (_ bv10 8) e10) (_ bv11 8) e11)
  (store (store (store (store (store (store (store (store (store (store (store (store base (_ bv11 8) e11) (_ bv10 8) e10) (_ bv9 8) e9) (_ bv8 8) e8) (_ bv7 8) e7) (_ bv6 8) e6) (_ bv5 8) e5) (_ bv4 8) e4) (_ bv3 8) e3) (_ bv2 8) e2) (_ bv1 8) e1) (_ bv0 8) e0))))
(check-sat)
