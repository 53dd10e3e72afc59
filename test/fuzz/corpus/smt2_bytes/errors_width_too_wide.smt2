; A sort wider than the widest value is refused where it is written.
; EXPECT-ERROR: errors/width_too_wide.smt2:5:28: invalid bit-vector size '4294967296', must be <= 2147483647
(set-logic QF_BV)
(declare-const y (_ BitVec 2147483647))
(declare-const x (_ BitVec 4294967296))
(assert (= x x))
(check-sat)
