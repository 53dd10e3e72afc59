; EXPECT: sat
; Switching global declarations off again keeps what was declared globally.
(set-option :global-declarations true)
(push 1)
(declare-const a Bool)
(pop 1)
(set-option :global-declarations false)
(push 1)
(pop 1)
(assert a)
(check-sat)
