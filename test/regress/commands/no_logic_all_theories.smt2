; EXPECT: sat
; A script without set-logic gets every theory.
(declare-const x (_ BitVec 2))
(assert (= x #b01))
(check-sat)
