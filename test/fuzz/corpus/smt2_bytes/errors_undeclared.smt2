; An undeclared symbol ends the run after the earlier answers.
; EXPECT: sat
; EXPECT-ERROR: undefined symbol 'y'
(set-logic QF_BV)
(declare-const x (_ BitVec 4))
(check-sat)
(assert (= x y))
(check-sat)
