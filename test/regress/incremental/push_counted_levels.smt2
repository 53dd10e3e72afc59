; Levels cost only what they hold: the deepest push there is fits in a
; small memory limit, and so do a check and pops down through it.
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
(set-option :memory-limit 16)
(set-logic QF_BV)
(declare-const x (_ BitVec 8))
(push 4294967295)
(assert (= x #x01))
(check-sat)
(assert (= x #x02))
(check-sat)
(pop 1)
(check-sat)
(assert (= x #x03))
(push 2)
(check-sat)
(assert (= x #x04))
(check-sat)
(pop 4294967294)
(assert (= x #x05))
(check-sat)
