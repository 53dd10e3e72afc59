; A repeat past the widest bit-vector is refused before anything is built.
; EXPECT-ERROR: errors/repeat_too_wide.smt2:5:23: index '2147483648' as argument to 'repeat' too large, resulting bit-vector size exceeds maximum bit-vector size of 2147483647
(set-logic QF_BV)
(declare-const x (_ BitVec 1))
(assert (= ((_ repeat 2147483648) x) ((_ repeat 2147483648) x)))
(check-sat)
