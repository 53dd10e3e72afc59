; The smallest format: its only subnormals are 0.25 and 0.5, 0.75; a leaf
; must not take a significand that the format cannot hold.
; EXPECT: unsat
; EXPECT: sat
(set-logic QF_FP)
(declare-const x (_ FloatingPoint 2 3))
(push 1)
(assert (fp.isSubnormal x))
(assert (not (fp.eq (fp.add RTP x (_ +zero 2 3)) x)))
(check-sat)
(pop 1)
(assert (fp.isSubnormal x))
(assert (fp.lt ((_ to_fp 2 3) RNE 0.25) x))
(assert (fp.isPositive x))
(check-sat)
