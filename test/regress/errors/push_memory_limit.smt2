; Pushing more levels than the memory limit holds is refused where it is
; written instead of exhausting the host.
; EXPECT-ERROR: errors/push_memory_limit.smt2:6:17: out of memory
(set-option :memory-limit 16)
(set-logic QF_BV)
(push 4294967295)
