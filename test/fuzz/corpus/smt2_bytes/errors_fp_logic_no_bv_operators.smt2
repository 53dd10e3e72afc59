; Bit-vector sorts come with floating point, the operators do not.
; EXPECT-ERROR: errors/fp_logic_no_bv_operators.smt2:5:15: undefined symbol 'bvadd'
(set-logic QF_FP)
(declare-const b (_ BitVec 8))
(assert (= b (bvadd b b)))
