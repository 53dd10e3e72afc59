; EXPECT: sat
; Global declarations outlive the level they were made on.
(set-option :global-declarations true)
(push 1)
(declare-const a Bool)
(pop 1)
(assert a)
(check-sat)
