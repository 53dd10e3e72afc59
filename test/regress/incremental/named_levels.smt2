; Names and declarations go with the levels they were made at, also inside
; pushes of many levels; the cores agree with z3's.
; EXPECT: unsat
; EXPECT: (n2 n3 n1)
; EXPECT: sat
; EXPECT: unsat
; EXPECT: (n2 n1)
; EXPECT: sat
; EXPECT: unsat
; EXPECT: (n4 n1)
; EXPECT: sat
(set-option :produce-unsat-cores true)
(set-logic QF_BV)
(declare-const a Bool)
(declare-const b Bool)
(push 1000)
(assert (! a :named n1))
(push 2)
(declare-const c Bool)
(assert (! (=> a c) :named n2))
(assert (! (not c) :named n3))
(check-sat)
(get-unsat-core)
(pop 1)
(check-sat)
(declare-const c Bool)
(assert (! (and c (not a)) :named n2))
(check-sat)
(get-unsat-core)
(pop 1000)
(assert (! (not a) :named n1))
(check-sat)
(push 3)
(assert (! a :named n4))
(check-sat)
(get-unsat-core)
(pop 2)
(check-sat)
