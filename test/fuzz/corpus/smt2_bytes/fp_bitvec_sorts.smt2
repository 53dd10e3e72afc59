; Floating-point logics declare every bit-vector sort, as to_fp needs them.
; EXPECT: sat
; EXPECT: unsat
(set-logic QF_FP)
(declare-const b (_ BitVec 8))
(declare-const c (_ BitVec 8))
(assert (= b c))
(check-sat)
(assert (distinct b c))
(check-sat)
