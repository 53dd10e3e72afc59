; A declared status that the answer contradicts ends the run after the answer.
; EXPECT: sat
; EXPECT-ERROR: 'sat' but status is 'unsat'
(set-logic QF_BV)
(set-info :status unsat)
(declare-const x (_ BitVec 4))
(assert (= x #b0001))
(check-sat)
