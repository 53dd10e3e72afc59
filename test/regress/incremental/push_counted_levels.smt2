; Levels cost only what they hold: the deepest push there is fits in a
; memory limit far below one byte a level, and so do a check and pops down
; through it (the limit counts the whole process, sanitized ones too).
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
(set-option :memory-limit 256)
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
